// Below both: an include of it makes no circle.
#pragma once
