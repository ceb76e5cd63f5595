#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ZEN_SLABS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEN_SLABS_SANITIZED 1
#endif
#endif

namespace zen::detail {

#ifdef ZEN_SLABS_SANITIZED
inline constexpr bool kSlabsPooled = false;
#else
inline constexpr bool kSlabsPooled = true;
#endif

/// Memory for the many small objects of one kind that are walked one after another every frame (scene nodes and
/// components): each size has pages of its own, handed out in order and filled again from the pieces given back, so
/// that objects made together lie together and apart from the strings and lists made between them. A page that
/// empties gives its memory back to the system, but for one kept for each size, and its addresses serve the next page
/// of any size. Any thread may take and give back.
///
/// Under the address sanitizer each piece is memory of its own from the heap, so that a use after freeing is caught.
void* TakeSlab(size_t size);
/// `size` is what was asked of TakeSlab.
void GiveSlab(void* piece, size_t size);

/// Pieces and pages taken; for tests.
struct SlabCounts {
    size_t pieces = 0;
    size_t pages = 0;
};
SlabCounts CountSlabs();

} // namespace zen::detail
