#pragma once

// All the everyday controls. In the caption of a button, check box, option, tab or menu item, "&" marks the access key,
// except in "A&H", "F&I", "&&" and before a blank. Everywhere else it is an ordinary character.

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/displays.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/text_box.h"
