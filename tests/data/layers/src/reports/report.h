#pragma once

#include "frame/messages.h"
