#pragma once

#include "pch/Engine.h"
#include "protocol/Records.h"
