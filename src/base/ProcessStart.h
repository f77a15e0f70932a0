#pragma once

// What both programs set up first, before their application object.
//
// - SIGXFSZ is ignored: past a file-size limit a write then fails with EFBIG,
//   which the checked writes report, instead of ending the process in the
//   middle of a write.
// - Qt's own messages (its modules' warnings, in English) are kept out of the
//   user's terminal; ONDREVO_MESSAGES_QT=1 in the environment lets them
//   through. Fatal ones always show: the process ends with them.
namespace ProcessStart {

inline constexpr char kQtMessagesVariable[] = "ONDREVO_MESSAGES_QT";

void prepare();

}  // namespace ProcessStart
