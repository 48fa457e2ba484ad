// Makes the saves of one exchange one save. While the outermost of these lives, every save through the store,
// from any owner and through any store in front of the default one (`ProtoIO::SaveToFile`, `SaveToFileCS`,
// `NXFileIO` `Write`, `WriteText` and `Delete`), is held, and every read through the store sees it. When it
// ends, the files are written together: their new content goes into one journal, written atomically, before
// any of them is replaced; then each is replaced; then the journal goes. One made inside another joins it.
//
//   {
//     StoreTransaction transaction;
//     wallet.Pay(price);      // saves "player.bytes"
//     inventory.Give(item);   // saves "playerInventory.bytes"
//   }                         // both are written here, or neither
//
// What it promises:
// - Whatever fails and whenever the game dies, the files are either all as before or all as after. A start
//   that finds a journal finishes it before any file is read; one cut short or damaged is ignored with a
//   warning, and the files stand as before it; while one cannot be read, no file is read or saved.
// - A commit that fails is kept, read in place of the disk, and written again, as a whole with every later
//   save, at the next save of any file and at the latest when the game closes. A journal left unfinished is
//   never finished over what was saved after it.
// - A scope left by an exception drops the saves made in it, and only those; the records in memory stay as
//   they are.
// - A transaction that writes a file which is held, since it could not be read, is written not at all: the
//   save of the held file answers false at once, and the others are dropped at the end with one warning.
// - One that would hold more than `SaveJournal::largest` bytes is written not at all, with a warning.
//
// It may be made before the store is: making one finishes a journal that a run left.
#pragma once

#include <exception>

namespace rivetta {

class StoreTransaction {
 public:
  StoreTransaction();
  ~StoreTransaction();
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

  // Whether saves are held just now.
  static bool isOpen();

 private:
  const int exceptionsBefore = std::uncaught_exceptions();
};

}  // namespace rivetta
