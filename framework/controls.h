#pragma once
// Every kind of control the windows use.
#include "framework/control.h"
#include "framework/controls_buttons.h"
#include "framework/controls_drawing.h"
#include "framework/controls_lists.h"
#include "framework/controls_text.h"
#include "framework/movie_player.h"
#include "framework/timer.h"
