// The imports of the beneficiary and amount lists on any file: no crash; a
// refused file leaves its list as it was; an accepted one leaves no duplicate,
// and amounts of digits and commas only, at most 10 characters, in numeric
// order.
#include <cstdint>
#include <cstdlib>

#include "FuzzScratch.h"
#include "base/AtomicFile.h"
#include "lists/KeptLists.h"
#include "lists/ListImport.h"
#include "lists/ListOrder.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

bool isAmountText(const QString &amount) {
  if (amount.size() > 10) return false;
  for (const QChar c : amount) {
    if (!(c.isDigit() && c.unicode() < 0x80) && c != u',') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const QString path = fuzzScratchFile(QStringLiteral("liste.txt"));
  const ListKind kind = data[0] & 1 ? ListKind::Amounts : ListKind::Beneficiaries;
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  require(writeFileAtomically(path, bytes).ok);

  KeptLists lists;
  lists.beneficiaries = {QStringLiteral("Dupont"), QStringLiteral("Société des Eaux")};
  lists.amounts = {QStringLiteral("12,50"), QStringLiteral("300")};
  KeptLists before = lists;
  const ToldResult result = importIntoList(kind, path, lists);
  const QStringList &list = listOf(kind, lists);
  if (!result.ok) {
    require(list == listOf(kind, before));
    return 0;
  }
  if (kind == ListKind::Amounts) {
    QStringList distinct = list;
    require(distinct.removeDuplicates() == 0);
    for (const QString &amount : list) require(isAmountText(amount));
    require(inNumericOrder(list) == list);
  } else {
    require(withoutDuplicates(list) == list);
  }
  // The other list is never touched.
  const ListKind other = kind == ListKind::Amounts ? ListKind::Beneficiaries : ListKind::Amounts;
  require(listOf(other, lists) == listOf(other, before));
  return 0;
}
