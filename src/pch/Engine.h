#pragma once

#include "pch/Base.h"
