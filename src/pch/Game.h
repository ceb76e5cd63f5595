#pragma once

#include "pch/Engine.h"
