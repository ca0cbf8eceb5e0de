// Makes the view through its class: refused.
#include "view/window/VeldoranView.h"
