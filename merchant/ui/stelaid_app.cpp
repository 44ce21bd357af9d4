#include "stelaid_program.h"

wxIMPLEMENT_APP(stelaid::CStelAidApp);
