// Where the program may keep a secret such as a remembered password.
#include "platform/SecretStore.h"

SecretStore::~SecretStore() = default;
