#pragma once

#include "pch/Base.h"

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
