#include "records/Payloads.h"

#include <gtest/gtest.h>

#include <string>

#include "StoreTestSupport.h"

namespace records {
namespace {

VisitContents AVisit() {
  VisitContents contents{test::Visit(test::Day(2026, 2, 28), '2'), 4242};
  contents.visit.notes.patient = {"Úrsula Fictícia", "U-9"};
  contents.visit.notes.dateText = "28/02/2026";
  contents.visit.notes.comments = {"primeira", "", "terceira, com ç"};
  return contents;
}

// Each value read back as written; every shorter piece of the bytes, and the bytes with one more,
// refused (the sealed bytes are authenticated, so this guards the reader itself).
TEST(Payloads, ReadBackWholeAndRefusedCutOrLengthened) {
  PatientData patient = test::Patient("Úrsula Fictícia", "52998224725", "898001073005358");
  patient.ident = "U-9";
  patient.birth = test::Day(2012, 12, 31);
  const std::string patientBytes = PatientPayload(patient);
  EXPECT_EQ(ReadPatientPayload(patientBytes), patient);
  const std::string visitBytes = VisitPayload(AVisit());
  const std::optional<VisitContents> visit = ReadVisitPayload(visitBytes);
  ASSERT_TRUE(visit.has_value());
  EXPECT_EQ(visit->visit, AVisit().visit);
  EXPECT_EQ(visit->corrects, 4242);

  for (std::size_t size = 0; size < patientBytes.size(); ++size)
    EXPECT_FALSE(ReadPatientPayload(patientBytes.substr(0, size))) << size;
  for (std::size_t size = 0; size < visitBytes.size(); ++size)
    EXPECT_FALSE(ReadVisitPayload(visitBytes.substr(0, size))) << size;
  EXPECT_FALSE(ReadPatientPayload(patientBytes + "x"));
  EXPECT_FALSE(ReadVisitPayload(visitBytes + "x"));
  // One kind is not read as the other.
  EXPECT_FALSE(ReadVisitPayload(patientBytes));
  EXPECT_FALSE(ReadPatientPayload(visitBytes));
}

TEST(Payloads, TheAssessmentAloneIsTheWholeVisitsAssessment) {
  const std::optional<VisitContents> part =
      ReadVisitPayload(VisitPayload(AVisit()), VisitPart::AssessmentOnly);
  ASSERT_TRUE(part.has_value());
  EXPECT_EQ(part->visit.assessment, AVisit().visit.assessment);
  EXPECT_EQ(part->corrects, 4242);
  EXPECT_TRUE(part->visit.notes.IsEmpty());
}

}  // namespace
}  // namespace records
