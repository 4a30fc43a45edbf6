// What a control with the keyboard focus may be asked to do by a key,
// whatever key a front end or layout gives it: the selector's arrows step,
// the page keys step too, Home and End jump to the ends.
#pragma once

enum class NavigationKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };
