/*
 * Builds the editor's list dialogs from two shared pieces. AddRows gives a SelectableList its
 * scrolled well and the template for its rows, and LayOutListPage makes the frame with its confirm
 * and close buttons. The open and save dialogs are lists themselves and use both. The dialog with
 * several columns is not a list: its pool makes a DialogList for each column, and AddRows serves
 * each of these.
 */
#include "editor/lists/ListLayouts.h"

#include "app/theme/Theme.h"
#include "editor/lists/OpenListDialog.h"
#include "editor/lists/OpenMultipleListDialog.h"
#include "editor/lists/SaveListDialog.h"

namespace rivetta::NXMatch3 {
namespace {

using namespace theme;

constexpr Vec2 listColumnSize{420, 440};

void AddRows(SelectableList& list, GameObject& parent, const Place& place) {
  GameObject& well = Panel(parent, "List", Surface::Inset, place).gameObject();
  // Must be stored before the next statement, which uses its content as the parent of the rows.
  list.scrollrect = ScrollArea(well, "Scroll", Scrolling::Vertical, Fill(8));
  list.itemsPool.SetTemplate(*list.scrollrect->content, "Row", [](GameObject& object) {
    // The row stretches with its parent and stays 16 narrower: 380 in a content 396 wide.
    object.rect().SetAnchors({0, 0.5f}, {1, 0.5f}).SetSizeDelta({-16, 54});
    auto& row = object.AddComponent<OpenListDialogItem>();
    Button& button = ListRow(object, "Button", "", Fill());
    button.onClick.Connect(row, &OpenListDialogItem::ButtonCallback_OnClick);
    row.bckImage = FaceOf(button).GetComponent<Image>();
    row.label = CaptionOf(button);
    Fill(60, 8, 16, 2).ApplyTo(row.label->gameObject());
    row.spriteImage = Picture(FaceOf(button), "Picture", "ui/icons/tasks", Left({36, 36}, {14, 3}));
    // Keeps the picture given by the layout, so that the row still knows it after its sprite has
    // been changed.
    row.defaultSprite = row.spriteImage->sprite();
  });
}

// For a dialog that hides the layer beneath it.
template <class ListDialog>
GameObject& LayOutListPage(GameObject& layer, ListDialog& dialog, std::string title) {
  Backdrop(layer);
  const DialogParts frame = DialogFrame(layer, std::move(title), {620, 620}, Tint::Teal);
  // Has no caption yet. OpenListDialog fills it through okButtonLabel, from the okLabel it is
  // shown with.
  Button& confirm = TextButton(frame.buttons, "Ok", "", Tint::Green, Center(buttonSize));
  confirm.onClick.Connect(dialog, &ListDialog::ButtonCallback_OnSuccess);
  dialog.okButtonLabel = CaptionOf(confirm);
  CloseButton(frame.panel).onClick.Connect(dialog, &ListDialog::ButtonCallback_OnBack);
  return frame.content;
}

}  // namespace

void LayOutOpenListDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<OpenListDialog>();
  // The page is laid out while the arguments are evaluated, so the frame exists before the rows go
  // into its content.
  AddRows(dialog, LayOutListPage(layer, dialog, "Choose"), Fill());
}

void LayOutSaveListDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<SaveListDialog>();
  GameObject& content = LayOutListPage(layer, dialog, "Save as");
  dialog.inputField = InputField(content, "Name", "File name", TopStrip(56));
  // Submitting the name does the same as pressing the confirm button.
  dialog.inputField->onSubmit.Connect(dialog,
                                      [&dialog](const std::string&) { dialog.ButtonCallback_OnSuccess(); });
  // Leaves the top 68 free: 56 for the name field and a gap of 12.
  AddRows(dialog, content, Fill(0, 0, 0, 68));
}

void LayOutOpenMultipleListDialog(GameObject& layer) {
  auto& dialog = layer.AddComponent<OpenMultipleListDialog>();
  // Wide enough for two columns side by side, 2 * 420 + 104 = 944.
  const DialogParts frame = DialogFrame(layer, "Open a level", {2 * listColumnSize.x + 104, 620}, Tint::Teal);
  dialog.itemsPool.SetTemplate(frame.content, "Column", [](GameObject& column) {
    column.rect().SetSize(listColumnSize);
    AddRows(column.AddComponent<DialogList>(), column, Fill(4, 0, 4, 0));
  });
  TextButton(frame.buttons, "Ok", "Open", Tint::Green, Center(buttonSize))
      .onClick.Connect(dialog, &OpenMultipleListDialog::ButtonCallback_OnOk);
  CloseButton(frame.panel).onClick.Connect(dialog, &OpenMultipleListDialog::ButtonCallback_OnCancel);
}

}  // namespace rivetta::NXMatch3
