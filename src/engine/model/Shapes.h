#pragma once

#include "engine/model/Face.h"
#include "engine/model/Script.h"
#include "engine/render/Dice.h"

namespace zen::model {

/// The closed, unpainted solid that the statement describes, round its own origin. Throws on an unknown shape.
Faces MakeShape(const Statement& statement, Dice& dice);

} // namespace zen::model
