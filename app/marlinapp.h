#pragma once
#include "app/startup.h"
