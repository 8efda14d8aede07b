// The one application object. Only the executable compiles this file, so test programs that link
// the app library bring their own.
#include "app/BrisktuneApp.h"

CBrisktuneApp theApp;
