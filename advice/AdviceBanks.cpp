#include "advice/AdviceBanks.h"

#include "advice/Ch0020.h"
#include "advice/Ch2040.h"
#include "advice/Ch4060.h"
#include "advice/Ch6080.h"
#include "advice/Ch80100.h"

const AdviceBank& BankFor(ChanceBracket bracket) {
  switch (bracket) {
    case ChanceBracket::k0020: {
      static const TDlg0020 bank;
      return bank;
    }
    case ChanceBracket::k2040: {
      static const TDlg2040 bank;
      return bank;
    }
    case ChanceBracket::k4060: {
      static const TDlg4060 bank;
      return bank;
    }
    case ChanceBracket::k6080: {
      static const TDlg6080 bank;
      return bank;
    }
    case ChanceBracket::k80100:
      break;
  }
  static const TDlg80100 bank;
  return bank;
}
