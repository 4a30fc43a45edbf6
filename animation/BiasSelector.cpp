// The bias selector: switches the whole scene among the five bias states.
#include "TForm1.h"

void TForm1::ScrollBar1Change(Component*)
{
}
