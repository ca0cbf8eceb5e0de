// The navigation scrolls the page: with the page above, the two folders make a circle.
#include "view/common/Frame.h"
#include "view/pages/Page.h"
