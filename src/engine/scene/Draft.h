#pragma once

#include "engine/scene/Template.h"

namespace zen::detail {

/// Something written in a template, and where.
struct Written {
    std::string name;
    std::string text;
    std::string file;
    int line = 0;

    /// Runs a step that reads this, and adds the place to what it throws.
    template <class Step>
    auto Reading(Step step) const {
        try {
            return step();
        } catch (const std::exception& error) {
            Complain(error.what());
        }
    }
    [[noreturn]] void Complain(std::string_view problem) const { Fail("{}:{}: {}: {}", file, line, name, problem); }
};

struct DraftComponent {
    Written element;
    List<Written> fields;
};

/// A template's tree as text, with includes, parameters and edits worked in.
struct Draft {
    const Written* Attribute(std::string_view name) const;
    std::string_view Name() const;
    bool IsBelow(const Draft& ancestor) const;
    int IndexInParent() const;

    /// A path from here. Its first name is looked for among the descendants, nearest first.
    const Draft* FindBelow(std::string_view path) const;
    /// The same; failing that, from each ancestor in turn.
    const Draft* FindNear(std::string_view path) const;

    Written element;
    List<Written> attributes;
    List<DraftComponent> components;
    List<Ptr<Draft>> children;
    Draft* parent = nullptr;
};

Ptr<Draft> ReadDraft(const std::string& path, const std::string& text, const Template::Reader& readInclude);

} // namespace zen::detail
