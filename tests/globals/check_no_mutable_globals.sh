#!/usr/bin/env bash
# No mutable state at namespace or static scope in model/ and app/: the current patient and
# assessment live in one session object, so every variable of static storage there must be const
# (or constexpr). Tables and lazily built caches that never change after their initialisation
# (`static const std::array<...> rows = ...;`) are fine; a non-const variable at namespace scope
# (an anonymous namespace included), a non-const static inside a function and a non-const static
# data member are not, and neither is a pointer to const that may itself be set again
# (`const char* name`: only `const char* const name` is fixed).
#
# Two passes. The sources are read as C++ (without comments, strings and preprocessor lines), in
# their scopes: namespaces, classes, function bodies and initialisers. Then, when libraries are
# given, every object in a writable data section of their object files (.data, .bss and their
# thread-local kinds; not .rodata, not .data.rel.ro) must be a variable the first pass found in
# the object's source or a header, which catches state made by macros or written in a form the
# first pass does not read. A const object with a dynamic initialiser lies in .bss too, so the
# sources decide its constness. Left to the toolkit and the compiler: guard variables, objects of
# the toolkit's and the standard library's templates, and the generated sources' objects (moc's
# and rcc's, which have no source in the tree).
#
#   check_no_mutable_globals.sh SOURCE_ROOT [LIBRARY.a...]
set -euo pipefail
root=$(cd "${1:?source root}" && pwd)
shift
folders=(model app)
for folder in "${folders[@]}"; do
  [ -d "$root/$folder" ] || { echo "mutable globals: $root/$folder: no such folder" >&2; exit 1; }
done
for library in "$@"; do
  [ -f "$library" ] || { echo "mutable globals: $library: no such library" >&2; exit 1; }
done

program=$(
  cat <<'PERL'
use strict;
use warnings;

my ($root, $file_count, @rest) = @ARGV;
my @files = @rest[0 .. $file_count - 1];
my @libraries = @rest[$file_count .. $#rest];

sub slurp {
  my ($path) = @_;
  open(my $in, '<', $path) or die "mutable globals: cannot read $path: $!\n";
  local $/;
  my $text = <$in>;
  close($in);
  return $text;
}

# The code alone: comments and preprocessor lines blanked, the insides of string and character
# literals too (their quotes kept); line breaks kept so that line numbers stay true.
sub code_of {
  my ($text) = @_;
  my $blank = sub { (my $s = $_[0]) =~ s/[^\n]/ /g; $s };
  $text =~ s{
      (//[^\n]*)
    | (/\*.*?\*/)
    | (R"([^(\s]*)\(.*?\)\4")
    | ((?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
    | ((?<![\w'])(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  }{
    my $m = $&;
    $m =~ m{^/} ? $blank->($m) : do { (my $q = $m) =~ s/(?<=.)[^\n](?=.)/ /gs; $q }
  }gsex;
  $text =~ s{^([ \t]*#(?:[^\n]*\\\n)*[^\n]*)}{ $blank->($1) }mge;
  return $text;
}

sub without_groups {  # the text with each balanced group of the brackets given replaced by $mark
  my ($text, $open, $close, $mark) = @_;
  1 while $text =~ s/\Q$open\E[^\Q$open$close\E]*\Q$close\E/$mark/g;
  return $text;
}

# The statement with its operators' names made plain, each parenthesised group as "\x01" and the
# template arguments dropped, so that `=`, `(...)` and the declared name show at its top level.
sub flat {
  my ($text) = @_;
  $text =~ s/\boperator\s*(?:\(\s*\)|[^\s(]+)/operator_/g;
  return without_groups(without_groups($text, '(', ')', "\x01"), '<', '>', ' ');
}

my @reports;
my %seen;  # variable name -> { file => 1 }, every static-storage variable the sources declare
my ($path, $code);

sub line_at { return (substr($code, 0, $_[0]) =~ tr/\n//) + 1; }

# One declaration statement of a scope ('ns', 'class' or 'func'): a variable of static storage is
# recorded, and reported unless const.
sub declaration {
  my ($kind, $statement, $at) = @_;
  (my $text = $statement) =~ s/^\s+|\s+$//g;
  # Access labels and the toolkit's declaration macros at the head of a class's statement.
  1 while $text =~ s/^(?:(?:public|protected|private)(?:\s+(?:slots|Q_SLOTS))?\s*:(?!:)|(?:signals|Q_SIGNALS)\s*:|Q_[A-Z_]+\b\s*(?:\([^()]*\))?)\s*//;
  $text =~ s/^(?:\[\[[^\]]*\]\]\s*)+//;
  return if $text eq '';
  return if $text =~ /^(?:using|typedef|friend|static_assert|template|namespace|extern|asm)\b/;
  if ($text =~ /^(?:(?:static|inline|const|constexpr|thread_local)\s+)*(?:class|struct|union|enum)\b/) {
    return unless $text =~ /\}\s*([^{}]+)$/;  # a definition or a declaration of the type alone
    my $declarators = $1;
    return if $declarators =~ /^\s*$/;
    (my $specifiers = $text) =~ s/\{.*//s;
    $text = "$specifiers $declarators";  # struct {...} state;
  }
  my $flat = flat($text);
  my $is_static = $flat =~ /\b(?:static|thread_local)\b/;
  if ($kind eq 'class' || $kind eq 'func') {
    # Members without `static` belong to their objects, locals without it to their call.
    return unless $is_static;
    return if $kind eq 'func' && $text !~ /^(?:(?:inline|constexpr|constinit|const|volatile)\s+)*(?:static|thread_local)\b/;
  }
  # The declarator ends where the initialiser starts.
  my $head = $flat;
  $head =~ s/\s*=.*//s;
  $head =~ s/\s*\{.*//s;
  # A parenthesised group left: a function, unless it names a pointer (`void (*hook)(int)`) or is a
  # static's direct initialiser inside a function.
  my $function_pointer = $text =~ /\(\s*(?:\w+::)*\*+\s*(?:const\s+)?(\w+)\s*\)\s*\(/;
  if (!$function_pointer && $head =~ /\x01/) {
    return unless $kind eq 'func';
    $head =~ s/\s*\x01\s*$//;
  }
  my $name;
  if ($function_pointer) {
    $name = $1;
  } else {
    (my $named = $head) =~ s/\[[^\]]*\]//g;
    ($name) = $named =~ /(\w+)\s*$/ or return;
  }
  return if $name =~ /^(?:const|override|final|noexcept|default|delete)$/;
  $seen{$name}{$path} = 1;
  my $const;
  if ($head =~ /\bconstexpr\b/) {
    $const = 1;
  } elsif ($head =~ /\*([^*]*)$/) {
    $const = $1 =~ /\bconst\b/;  # a pointer: const itself, not only what it points to
  } elsif ($head =~ /^(.*)&/s) {
    $const = $1 =~ /\bconst\b/;  # a reference: to a const object
  } else {
    $const = $head =~ /\bconst\b/;
  }
  return if $const;
  my $where = $kind eq 'func' ? 'static inside a function' : $kind eq 'class' ? 'static member' : 'at namespace scope';
  push @reports, sprintf("%s:%d: %s is mutable (%s)", $path, line_at($at), $name, $where);
}

# What an opening brace opens, from the statement before it.
sub opened_by {
  my ($kind, $statement) = @_;
  my $flat = flat($statement);
  if ($kind eq 'func') {
    return $statement =~ /^\s*(?:\[\[[^\]]*\]\]\s*)*(?:(?:inline|constexpr|constinit|const|volatile)\s+)*(?:static|thread_local)\b/ ? 'init' : 'block';
  }
  return 'ns' if $kind eq 'ns' && $flat =~ /^\s*(?:inline\s+)?namespace\b[\w:\s]*$|^\s*extern\s*"\s*"\s*$/;
  return 'class' if $flat =~ /(?:^|[\s>])(?:class|struct|union|enum)\b[^=()]*$/;
  return 'init' if $flat =~ /=/;
  return 'block' if $flat =~ /\x01/;  # a function's body
  return 'init' if $flat =~ /[\w\]]\s*$/;  # Type name{...}
  return 'block';
}

# Reads one scope to its closing brace (or the end), starting at pos($code).
sub scope {
  my ($kind) = @_;
  my ($statement, $start) = ('', undef);
  while (1) {
    if ($code =~ /\G([^{};]+)/gc) {
      my $part = $1;
      if (!defined $start && $part =~ /\S/) {
        $part =~ /^(\s*)/;
        $start = pos($code) - length($part) + length($1);
      }
      $statement .= $part;
    } elsif ($code =~ /\G\{/gc) {
      $start //= pos($code) - 1;
      my $opens = opened_by($kind, $statement);
      if ($opens eq 'ns') {
        scope('ns');
        ($statement, $start) = ('', undef);
      } elsif ($opens eq 'class') {
        scope('class');
        $statement .= '{}';  # declarators may follow
      } elsif ($opens eq 'init') {
        scope('func');  # a lambda's statics are a function's
        $statement .= '{}';
      } else {
        scope('func');
        ($statement, $start) = ('', undef);
      }
    } elsif ($code =~ /\G;/gc) {
      declaration($kind, $statement, $start) if defined $start;
      ($statement, $start) = ('', undef);
    } elsif ($code =~ /\G\}/gc) {
      declaration($kind, $statement, $start) if defined $start && $kind ne 'func';
      return;
    } else {
      return;  # the end of the file
    }
  }
}

for my $file (@files) {
  $path = $file;
  $code = code_of(slurp("$root/$path"));
  pos($code) = 0;
  scope('ns');
}

# The object files: their writable objects, each known to the sources.
my %source_of;  # object file name (Foo.cpp.o) -> [sources]
for my $file (@files) {
  (my $object = $file) =~ s{.*/}{};
  push @{ $source_of{"$object.o"} }, $file if $object =~ /\.cpp$/;
}
my $objects = 0;
for my $library (@libraries) {
  open(my $table, '-|', 'objdump', '-t', '-C', $library)
    or die "mutable globals: cannot run objdump on $library: $!\n";
  my $member = '';
  while (my $line = <$table>) {
    if ($line =~ /^(\S+\.o):\s+file format/) {
      $member = $1;
      next;
    }
    next unless $line =~ /^[0-9a-f]+ (.{7}) (\S+)\t[0-9a-f]+ (?:\.hidden )?(.+?)\s*$/;
    my ($flags, $section, $name) = ($1, $2, $3);
    next unless substr($flags, 6, 1) eq 'O';
    next unless $section =~ /^\.(?:data|bss|tdata|tbss)\b/ && $section !~ /^\.data\.rel\.ro\b/;
    $objects++;
    next if $name =~ /^(?:guard variable for |DW\.ref\.|\.|__|std::|__gnu_cxx::|QtPrivate::|Q\w*(?:<|::))/;
    my $sources = $source_of{$member} or next;  # generated by moc or rcc
    (my $simple = $name) =~ s/\(anonymous namespace\)/anonymous/g;
    $simple =~ s/\[abi:\w+\]//g;
    $simple = without_groups(without_groups($simple, '(', ')', ''), '<', '>', '');
    my ($variable) = $simple =~ /(\w+)\s*$/ or next;
    my $known = $seen{$variable} // {};
    next if grep { $known->{$_} } @$sources or grep { /\.h$/ } keys %$known;
    push @reports, sprintf("%s: %s is a writable static object (%s of %s) that no declaration in the sources shows",
      $sources->[0], $name, $section, $member);
  }
  close($table) or die "mutable globals: objdump failed on $library\n";
}

die "mutable globals: no source file found under $root\n" unless @files;
if (@reports) {
  print STDERR "mutable globals: $_\n" for @reports;
  printf STDERR "mutable globals: %d mutable variable%s of static storage\n", scalar @reports,
    @reports == 1 ? '' : 's';
  exit 1;
}
printf "mutable globals: %d files%s, no mutable variable of static storage\n", scalar @files,
  @libraries ? sprintf(" and %d writable objects of %d libraries", $objects, scalar @libraries) : '';
PERL
)

files=()
while IFS= read -r -d '' file; do
  files+=("${file#"$root"/}")
done < <(find "${folders[@]/#/$root/}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
perl -e "$program" "$root" "${#files[@]}" "${files[@]}" "$@"
