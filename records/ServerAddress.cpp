#include "records/ServerAddress.h"

#include <array>

namespace records {

bool IsLocalServer(std::string_view host) {
  constexpr std::array<std::string_view, 3> kThisMachine = {"localhost", "127.0.0.1", "::1"};
  if (host.empty() || host.front() == '/')
    return true;  // the client library's default, or a socket folder
  for (const std::string_view name : kThisMachine) {
    if (host == name)
      return true;
  }
  return false;
}

namespace {

// A value quoted as the client library reads it: in single quotes, with \ and ' escaped.
std::string Quoted(std::string_view value) {
  std::string quoted = "'";
  for (const char c : value) {
    if (c == '\\' || c == '\'')
      quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

}  // namespace

std::string ConnectOptions(const ServerSettings& server) {
  std::string options = "connect_timeout=" + std::to_string(kConnectTimeoutSeconds);
  const bool socket = server.host.empty() || server.host.front() == '/';
  if (socket)
    return options;
  // A server that went away mid-query over the network is noticed within the same limits.
  options += ";tcp_user_timeout=" + std::to_string(kStatementTimeoutMilliseconds);
  options += ";keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3";
  if (IsLocalServer(server.host) && server.caFile.empty())
    return options;
  const std::string_view authorities =
      server.caFile.empty() ? kSystemAuthorities : std::string_view(server.caFile);
  options += ";sslmode=verify-full;sslrootcert=" + Quoted(authorities);
  return options;
}

}  // namespace records
