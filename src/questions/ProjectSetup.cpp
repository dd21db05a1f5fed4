/*
 * Clears the shared pointer only if it still names the destroyed object, so a successor that has
 * already woken stays reachable.
 */
#include "questions/ProjectSetup.h"

ProjectSetup* ProjectSetup::projectSetup = nullptr;

void ProjectSetup::OnDestroy() {
    if (projectSetup == this) projectSetup = nullptr;
}
