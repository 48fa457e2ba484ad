/*
 * Asks for the switch anew at each enabling, so a changed answer shows only at the next.
 */
#include "app/components/TestObjectActivator.h"

#include "app/helpers/NXUtil.h"
#include "services/experiments/NXAB.h"

namespace rivetta {

void TestObjectActivator::OnEnable() {
  NXUtil::SetActive(objectsToEnable, NXAB::GetBool(propertyName, defaultValue));
}

}  // namespace rivetta
