// What a user does with the windows of the four exports.
#pragma once

#include "support/Wait.h"

#include <dlgs.h>

#include <string>
#include <vector>

namespace test::exports
{
// The windows.
inline const WindowQuery kSaveDialog{.className = kDialogClass, .control = cmb1}; // its list of file types
inline const WindowQuery kQuestion{.shows = "파일을 열어 보시겠습니까?"};

// The member export's header, and the store's rows that should stand under it.
inline const std::vector<std::string> kMemberHeader{"아이디", "이름",   "부서",   "직급",     "이동전화", "회사전화",
                                                    "팩스",   "집전화", "이메일", "우편번호", "주소"};
inline constexpr char kExportedMembers[] =
    "SELECT id, name, path, position, mobile, office, fax, home, email, zipcode, address FROM member "
    "LEFT JOIN department_path ON department_path.seqno = department ORDER BY member.seqno";

// The controls of the three dialogs.
constexpr int kOkButton = 14001;
constexpr int kPersonalRadio = 14002;
constexpr int kSharedRadio = 14003;
constexpr int kCancelButton = 1002;
inline const WindowQuery kDialog{.className = kDialogClass, .control = kCancelButton};

// The label of a dialog, or of the member export's box.
std::string LabelOf(HWND window);
// The text of a message box, ours or the system's.
std::string MessageOf(HWND box);
// The name that stands in the save dialog.
std::string ProposedName(HWND saveDialog);

// Presses the button of a message box that shows this text, or starts with it.
void Press(HWND box, const std::string& button);

// Presses 확인 or 내보내기.
Step Start(int line = __builtin_LINE());
// For a file that is not there yet.
Step SaveAs(const std::string& path, int line = __builtin_LINE());
// Agrees to the save dialog's warning that the file is there.
Step AgreeToReplace(int line = __builtin_LINE());
// Answers no to the question whether to open the written file.
Step DeclineToOpen(int line = __builtin_LINE());
} // namespace test::exports
