/*
 * Registers a component without behaviour of its own, which merely marks its node.
 */
#include "presentation/hud/KeepClear.h"

REGISTER_COMPONENT(KeepClear);
