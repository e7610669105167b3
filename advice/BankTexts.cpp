/*
 * Copies chosen paragraphs from one list to the end of another, in the order of the keys given.
 */
#include "advice/BankTexts.h"

#include <algorithm>
#include <stdexcept>

void AppendParagraphsOf(const std::vector<BankParagraph>& source,
                        std::initializer_list<const char*> keys,
                        std::vector<BankParagraph>& target) {
  for (const char* key : keys) {
    const auto found = std::find_if(source.begin(), source.end(),
                                    [key](const BankParagraph& p) { return p.key == key; });
    // Paragraphs copied before a missing key stay in target.
    if (found == source.end())
      throw std::logic_error(std::string("no shared paragraph ") + key);
    target.push_back(*found);
  }
}
