// The three popups of the reward boxes, which the top bar owns and whoever opens a box reaches through it.
#pragma once

#include "rewards/boxes/bonus_box_message_popup_ui.h"
#include "rewards/boxes/bonus_box_open_popup_ui.h"
#include "rewards/boxes/gift_box_popup_ui.h"
