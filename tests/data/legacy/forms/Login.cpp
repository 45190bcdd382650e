// Asks for the user name and the password.
#include "Login.h"
