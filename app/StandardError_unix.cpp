#include "StandardError.h"

namespace rqn {

void SendMessagesToStandardError() {}  // Qt writes them to standard error on its own

}  // namespace rqn
