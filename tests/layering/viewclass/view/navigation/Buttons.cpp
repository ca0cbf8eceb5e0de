// Reaches the view through its class instead of the view frame: refused.
#include "view/window/VeldoranView.h"
