/*
 * Maps the two certificate faults to their terms; no fault, or another kind, gives null.
 */
#include "online/account/lasting_fault.h"

namespace featherfield {

const char* LastingFaultTerm(std::optional<CloudAnswer::Fault> fault) {
  if (fault == CloudAnswer::Fault::kCertificate) return "클라우드 인증서 거부 설명";
  if (fault == CloudAnswer::Fault::kAuthorities) return "클라우드 인증서 파일 없음 설명";
  return nullptr;
}

}  // namespace featherfield
