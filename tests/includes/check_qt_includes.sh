#!/usr/bin/env bash
# Include what you use, for the toolkit's classes: every Qt class, namespace or macro a C++ source
# or header names (outside comments and strings) must be declared by a header that the file
# itself includes, or that the file's own header includes (Foo.cpp and Foo.h in one folder). The
# precompiled headers would otherwise hide a missing include until a build without them.
#
# Which header declares a name comes from the toolkit's include folder: each forwarding header
# (QtCore/QRectF holds `#include "qrect.h"`) names a class and the file declaring it, so that
# <QRect> serves QRectF as well; a name without a forwarding header (QStringLiteral) is looked up
# among the classes, namespaces, enums, aliases and macros the headers define. Names the toolkit
# does not define (the project's QPainterCanvas) are no concern of this check. A header may
# declare a class ahead (`class QLabel;`) instead of including it.
#
#   check_qt_includes.sh SOURCE_ROOT [QT_INCLUDE_DIR]
set -euo pipefail
root=$(cd "${1:?source root}" && pwd)
qt=${2:-/usr/include/x86_64-linux-gnu/qt6}
folders=(app batch platform chart report model advice training common tests bench)

[ -d "$qt/QtCore" ] || { echo "qt includes: no QtCore folder in $qt" >&2; exit 1; }
for folder in "${folders[@]}"; do
  [ -d "$root/$folder" ] || { echo "qt includes: $root/$folder: no such folder" >&2; exit 1; }
done

program=$(
  cat <<'PERL'
use strict;
use warnings;

my ($root, $qt, @files) = @ARGV;

sub slurp {
  my ($path) = @_;
  open(my $in, '<', $path) or die "qt includes: cannot read $path: $!\n";
  local $/;
  my $text = <$in>;
  close($in);
  return $text;
}

# The toolkit's headers: module/qfoo.h for every file, and each forwarding header's name with the
# file it forwards to.
my %declaring;     # name -> { module/qfoo.h => 1 }
my %forwarding;    # module/QFoo -> module/qfoo.h
my %alias_of;      # module/qfoo.h -> a forwarding name, for the message
my @modules = grep { -d } glob("$qt/Qt*");
for my $dir (@modules) {
  my ($module) = $dir =~ m{/(Qt\w+)$} or next;
  opendir(my $listing, $dir) or die "qt includes: cannot list $dir: $!\n";
  for my $name (readdir($listing)) {
    next unless $name =~ /^Q\w+$/ && -f "$dir/$name";
    my $text = slurp("$dir/$name");
    my @targets = $text =~ /^\s*#\s*include\s*"(q\w+\.h)"/mg;
    next unless @targets == 1;  # the module headers include many
    my $target = "$module/$targets[0]";
    $forwarding{"$module/$name"} = $target;
    $declaring{$name}{$target} = 1;
    $alias_of{$target} //= $name;
    $alias_of{$target} = $name if lc("$name.h") eq $targets[0];
  }
  closedir($listing);
}
die "qt includes: no forwarding headers found in $qt\n" unless %forwarding;

# The names without a forwarding header, read from the definitions in the headers themselves; the
# headers are read only when such a name is met.
my %defined;  # name -> { module/qfoo.h => 1 }
my $defined_read = 0;
sub read_definitions {
  for my $dir (@modules) {
    my ($module) = $dir =~ m{/(Qt\w+)$};
    for my $path (glob("$dir/q*.h")) {
      my ($file) = $path =~ m{/([^/]+)$};
      my $key = "$module/$file";
      my $text = slurp($path);
      my @names;
      # class Q_CORE_EXPORT QFoo : ..., struct QFoo {, namespace QFoo {, enum QFoo ...
      push @names, $text =~ /^[ \t]*(?:template\s*<[^;{]*>\s*)?(?:class|struct|union|namespace|enum(?:\s+class)?)\s+(?:Q_\w+(?:\([^)]*\))?\s+)*(Q[A-Z]\w*)\b(?!\s*;)/mg;
      push @names, $text =~ /^[ \t]*#\s*define\s+(Q[A-Z]\w*)/mg;
      push @names, $text =~ /^[ \t]*(?:template\s*<[^;{]*>\s*)?using\s+(Q[A-Z]\w*)\s*=/mg;
      push @names, $text =~ /^[ \t]*typedef\b[^;{}]*?\b(Q[A-Z]\w*)\s*;/mg;
      $defined{$_}{$key} = 1 for @names;
    }
  }
  $defined_read = 1;
}

# The bases of the classes each header defines, as the headers defining them: a class's header
# must define its bases, so that <QLabel> serves QFrame, QWidget and QObject too.
my %bases_of;  # module/qfoo.h -> [base class names]
sub read_bases {
  for my $dir (@modules) {
    my ($module) = $dir =~ m{/(Qt\w+)$};
    for my $path (glob("$dir/q*.h")) {
      my ($file) = $path =~ m{/([^/]+)$};
      my $text = slurp($path);
      while ($text =~ /^[ \t]*(?:class|struct)\s+(?:Q_\w+\s+)*Q[A-Z]\w*\s*(?:final\s*)?:([^{;]*)\{/mg) {
        push @{ $bases_of{"$module/$file"} }, $1 =~ /\b(Q[A-Z]\w*)\b(?!\s*<)/g;
      }
    }
  }
}

read_bases();

sub with_bases {  # the headers given and those defining their classes' bases, all the way up
  my (%keys) = map { $_ => 1 } @_;
  my @todo = keys %keys;
  while (defined(my $key = shift @todo)) {
    for my $base (@{ $bases_of{$key} // [] }) {
      for my $base_key (keys %{ $declaring{$base} // {} }) {
        next if $keys{$base_key}++;
        push @todo, $base_key;
      }
    }
  }
  return keys %keys;
}

# Macros the toolkit documents with a class, and declares in a header of their own.
my %documented_with = (QStringLiteral => 'QString', QByteArrayLiteral => 'QByteArray');

sub headers_of {  # the toolkit's header files that a name may come from
  my ($name) = @_;
  my %headers;
  if ($declaring{$name}) {
    %headers = %{ $declaring{$name} };
  } else {
    read_definitions() unless $defined_read;
    %headers = %{ $defined{$name} // {} };
  }
  if (my $class = $documented_with{$name}) {
    %headers = (%headers, %{ $declaring{$class} });
  }
  return %headers ? \%headers : undef;
}

# What an include line brings, as module/qfoo.h: <QFoo>, <QtModule/QFoo>, <qfoo.h>,
# <QtModule/qfoo.h>.
sub included_headers {
  my ($spelled) = @_;
  my @keys;
  if ($spelled =~ m{^(Qt\w+)/(\w+)$}) {
    push @keys, $forwarding{"$1/$2"} // ();
  } elsif ($spelled =~ m{^(Qt\w+)/(q\w+\.h)$}) {
    push @keys, "$1/$2";
  } elsif ($spelled =~ m{^(Q\w+)$}) {
    push @keys, keys %{ $declaring{$1} // {} };
  } elsif ($spelled =~ m{^(q\w+\.h)$}) {
    my $file = $1;
    push @keys, map { m{/(Qt\w+)$}; -f "$_/$file" ? ("$1/$file") : () } @modules;
  }
  return @keys;
}

# The text without comments, string and character literals (raw strings too), each replaced by
# spaces, line breaks kept so that line numbers stay true; include lines blanked.
sub code_of {
  my ($text) = @_;
  my $blank = sub { (my $s = $_[0]) =~ s/[^\n]/ /g; $s };
  $text =~ s{
      (//[^\n]*)
    | (/\*.*?\*/)
    | (R"([^(\s]*)\(.*?\)\4")
    | ((?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
    | ((?<![\w'])(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  }{ $blank->($&) }gsex;
  $text =~ s/^([ \t]*#[ \t]*include\b[^\n]*)/$blank->($1)/mge;
  return $text;
}

sub own_header_of {
  my ($path) = @_;
  (my $header = $path) =~ s/\.cpp$/.h/;
  return $header ne $path && -f "$root/$header" ? $header : undef;
}

sub project_header {  # a quoted include as a path below the root, when it is a project file
  my ($spelled, $from) = @_;
  (my $folder = $from) =~ s{[^/]*$}{};
  for my $candidate ($spelled, "$folder$spelled") {
    return $candidate if -f "$root/$candidate";
  }
  return undef;
}

# The toolkit headers a project header guarantees: those defining the bases of its classes, as
# a class's header must. TAboutBox's header thus serves QDialog, QWidget and QObject.
my %provided_cache;
sub provided_by {
  my ($path) = @_;
  return %{ $provided_cache{$path} } if $provided_cache{$path};
  $provided_cache{$path} = {};  # an include cycle ends here
  my $text = slurp("$root/$path");
  my $code = code_of($text);
  my @project = map { project_header($_, $path) // () } $text =~ /^[ \t]*#[ \t]*include[ \t]*"([^"]+)"/mg;
  my %keys;
  while ($code =~ /\b(?:class|struct)\s+\w+\s*(?:final\s*)?:([^{;]*)\{/g) {
    for my $base ($1 =~ /((?:\w+::)*\w+)\s*(?:<[^>]*>)?\s*(?:,|$)/g) {
      $base =~ s/.*:://;
      if ($declaring{$base}) {
        $keys{$_} = 1 for with_bases(keys %{ $declaring{$base} });
        next;
      }
      for my $header (@project) {
        next unless code_of(slurp("$root/$header")) =~ /\b(?:class|struct)\s+$base\b\s*(?:final\s*)?[:{]/;
        my %from = provided_by($header);
        @keys{keys %from} = values %from;
      }
    }
  }
  $provided_cache{$path} = \%keys;
  return %keys;
}

my %includes_cache;
sub includes_of {  # { module/qfoo.h => 1 } for one file, and the classes it declares ahead
  my ($path) = @_;
  return @{ $includes_cache{$path} } if $includes_cache{$path};
  my $text = slurp("$root/$path");
  my %keys;
  $keys{$_} = 1
    for with_bases(map { included_headers($_) } $text =~ /^[ \t]*#[ \t]*include[ \t]*<([^>]+)>/mg);
  for my $spelled ($text =~ /^[ \t]*#[ \t]*include[ \t]*"([^"]+)"/mg) {
    my $header = project_header($spelled, $path) or next;
    my %from = provided_by($header);
    @keys{keys %from} = values %from;
  }
  my %ahead;
  if ($path =~ /\.h$/) {
    $ahead{$_} = 1 for code_of($text) =~ /\b(?:class|struct)\s+(Q[A-Z]\w*)\s*;/g;
  }
  $includes_cache{$path} = [\%keys, \%ahead];
  return (\%keys, \%ahead);
}

my ($checked, $failures) = (0, 0);
for my $path (@files) {
  $checked++;
  my $code = code_of(slurp("$root/$path"));
  my ($keys, $ahead) = includes_of($path);
  my %reachable = %$keys;
  if (my $own = own_header_of($path)) {
    my ($own_keys) = includes_of($own);
    %reachable = (%reachable, %$own_keys);
  }
  my %reported;
  my @lines = split /\n/, $code, -1;
  for my $number (1 .. @lines) {
    my $line = $lines[$number - 1];
    # A name qualified by a namespace or class of the project is not the toolkit's.
    while ($line =~ /(?<![\w.])(?<!::)(?<!->)(Q[A-Z]\w*[a-z]\w*)\b/g) {
      my $name = $1;
      next if $reported{$name} || $ahead->{$name};
      my $headers = headers_of($name) or next;
      next if grep { $reachable{$_} } keys %$headers;
      $reported{$name} = 1;
      my ($first) = sort keys %$headers;
      my $suggested = $documented_with{$name}
        // ($declaring{$name} ? $name : ($alias_of{$first} // $first));
      print STDERR "qt includes: $path:$number: uses $name but includes no header declaring it"
        . " (#include <$suggested>)\n";
      $failures++;
    }
  }
}

die "qt includes: no source file found under $root\n" unless $checked;
if ($failures) {
  printf STDERR "qt includes: %d name%s used without a header declaring it\n", $failures,
    $failures == 1 ? '' : 's';
  exit 1;
}
print "qt includes: $checked files, each includes the toolkit headers it uses\n";
PERL
)

files=()
while IFS= read -r -d '' file; do
  files+=("${file#"$root"/}")
done < <(find "${folders[@]/#/$root/}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
perl -e "$program" "$root" "$qt" "${files[@]}"
