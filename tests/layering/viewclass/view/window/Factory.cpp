// The view's own folder may include its class.
#include "view/window/VeldoranView.h"
