#pragma once

// Everything that a screen needs of the engine.

#include "engine/Component.h"
#include "engine/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/VerticalLayout.h"
