/*
 * Adds the functions of every topic to one script, passing the session on to the topics that work
 * with it.
 */
#include "playtest/functions.h"

namespace cove {

void DefineAllFunctions(Script& script, Session& session) {
  DefineTimeFunctions(script, session);
  DefineInputFunctions(script, session);
  DefineObjectFunctions(script);
  DefineStateFunctions(script, session);
  DefineAuditFunctions(script);
  DefineParkFunctions(script);
  DefineAssetFunctions(script);
  DefinePictureFunctions(script);
}

}  // namespace cove
