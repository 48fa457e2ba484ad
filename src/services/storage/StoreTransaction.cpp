#include "services/storage/StoreTransaction.h"

#include "services/storage/NXFileIOPrefs.h"

namespace rivetta {

StoreTransaction::StoreTransaction() { NXFileIOPrefs::instance().BeginTransaction(); }

StoreTransaction::~StoreTransaction() {
  NXFileIOPrefs::instance().EndTransaction(std::uncaught_exceptions() > exceptionsBefore);
}

bool StoreTransaction::isOpen() { return NXFileIOPrefs::instance().isInTransaction(); }

}  // namespace rivetta
