#pragma once

#include <string>
#include <string_view>

#include "records/RecordFiles.h"

// How a chair reaches the clinic's server: which hosts need the server's certificate verified,
// and the connection's options for the PostgreSQL client library. Standard library only.
namespace records {

// Seconds a connection may take to be made, and a statement to run, before the server counts
// as away: the window waits no longer than this for an answer.
inline constexpr int kConnectTimeoutSeconds = 5;
inline constexpr int kStatementTimeoutMilliseconds = 10000;
// How long one operation of the record (a store with its log entry, a history read) may wait for
// the server in all, before the connection is cut as lost: the server's time limit on a
// statement, and a little more.
inline constexpr int kOperationLimitMilliseconds = kStatementTimeoutMilliseconds + 2000;

// A socket folder ("/run/postgresql") or this machine (localhost, 127.0.0.1, ::1): the only
// hosts reached without TLS.
bool IsLocalServer(std::string_view host);

// The client library's options for the settings, "key=value" separated by ';' (as Qt's
// PostgreSQL driver takes them): a time limit on connecting; over TCP, a limit on how long a sent
// packet may go unanswered; for any host not local, and for any TCP host when the settings name a
// CA file, TLS with the server's certificate and name verified (sslmode=verify-full) against
// that file or, when none is given, the system's authorities.
std::string ConnectOptions(const ServerSettings& server);

// The system's authorities, when the settings name no CA file.
inline constexpr std::string_view kSystemAuthorities = "/etc/ssl/certs/ca-certificates.crt";

}  // namespace records
