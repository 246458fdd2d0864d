// Marks the maker's logo in the store. It has no effect of its own.
#pragma once

#include "Engine/Core/Component.h"

class LogoEffect : public Component {};
