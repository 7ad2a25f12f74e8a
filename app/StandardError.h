#pragma once

namespace rqn {

// Lets Qt's messages, the link's trace among them, reach standard error wherever a user would
// look for them; called before the application object is made. On Linux they go there already.
// A Windows GUI program has no console, so Qt would hand them to the debugger: where its standard
// error has been redirected to a file or a pipe (rqn-product-info.exe 2> trace.txt), they go there.
void SendMessagesToStandardError();

}  // namespace rqn
