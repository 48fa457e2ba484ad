// Makes the saves of one exchange one save. While the outermost of these lives, every save through the store,
// from any owner and through any store in front of the default one (`ProtoIO::SaveToFile`, `SaveToFileCS`,
// `NXFileIO` `Write`, `WriteText` and `Delete`), is held, and every read through the store sees it. When it
// ends, the files are handed to the store's writer together, which puts their new content into one journal,
// written atomically, before any of them is replaced; then replaces each; then removes the journal. One made
// inside another joins it.
//
//   {
//     StoreTransaction transaction;
//     wallet.Pay(price);      // saves "player.bytes"
//     inventory.Give(item);   // saves "playerInventory.bytes"
//   }                         // both are written here, or neither
//
// What it promises:
// - Whatever fails and whenever the game dies once, the files are either all as before or all as after. A
//   start that finds a journal finishes it before any file is read. The files are replaced only once the
//   journal is whole on the disk, so one cut short replaced none of them: it is put aside with a warning,
//   and the files stand as before it. One that is damaged after it was whole, a second fault, is put aside
//   too, and the files stand as the run left them: those that it had replaced already stay so. While one
//   cannot be read, no file is read or saved. One that could never be finished, since it names a file that
//   the disk cannot hold, is put aside as damaged.
// - A commit that fails is kept, read in place of the disk, and written again, as a whole with every later
//   save, at the next save of any file and at the latest when the game closes. A journal left unfinished is
//   never finished over what was saved after it.
// - Saves that are dropped are dropped in memory too: every owner of a record reads it again from the store,
//   which has it as before them. A scope left by an exception, or abandoned, drops the saves made in it, and
//   only those, with the refusals made in it.
// - A transaction that writes a file which is held, since it could not be read, is written not at all: the
//   save of the held file answers false at once, and the others are dropped at the end with one warning.
// - One that would hold more than `SaveJournal::largest` bytes is written not at all, with a warning.
// - Nothing that goes wrong while it is written leaves its destructor.
//
// It may be made before the store is: making one finishes a journal that a run left.
#pragma once

#include <exception>

namespace rivetta {

class StoreTransaction {
 public:
  StoreTransaction();
  // Ends it as `End` does, or drops its saves when an exception leaves its scope.
  ~StoreTransaction();
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

  // Ends it now. False when its saves are dropped, and the owners have read their records again; true when
  // they are written, kept to be written again, or joined the transaction around this one.
  bool End();
  // Ends it now, dropping the saves made in it.
  void Abandon();

  // Whether saves are held just now.
  static bool isOpen();

 private:
  bool Finish(bool isAbandoned);

  const int exceptionsBefore = std::uncaught_exceptions();
  bool isEnded = false;
};

}  // namespace rivetta
