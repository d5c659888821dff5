/*
 * Declares one function per topic that adds its functions to a script, and one that adds them all.
 */
#pragma once

// What a script can call (docs/playtest.md), by topic.
namespace cove {

// Only references are passed here, so these names are enough.
class Script;
class Session;

void DefineAllFunctions(Script& script, Session& session);

void DefineTimeFunctions(Script& script, Session& session);
void DefineInputFunctions(Script& script, Session& session);
void DefineObjectFunctions(Script& script);
void DefineStateFunctions(Script& script, Session& session);
void DefineAuditFunctions(Script& script);
void DefineParkFunctions(Script& script);
void DefineAssetFunctions(Script& script);
void DefinePictureFunctions(Script& script);

}  // namespace cove
