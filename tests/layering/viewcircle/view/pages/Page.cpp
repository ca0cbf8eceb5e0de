// A page that calls the navigation, which calls the pages: the circle check must refuse it.
#include "view/common/Frame.h"
#include "view/navigation/Buttons.h"
