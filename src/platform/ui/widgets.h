#pragma once

// Every kind of widget that a layout can hold.
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/model_loader.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_input.h"
