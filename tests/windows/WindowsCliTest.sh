#!/usr/bin/env bash
# orvane-cli.exe under Wine on what only Windows users meet: a project under a folder with
# non-ASCII and CJK names, a file whose path is longer than 260 characters, CRLF files, a
# .cbproj whose names differ from the disk in letter case and separators, a cp1251 form, and
# drive-letter and UNC paths in a project file. Each report is compared line by line.
# Usage: WindowsCliTest.sh ORVANE-CLI.EXE DICT-DIR WORK-DIR
set -euo pipefail
cli=$1 dict=$2 work=$3
wine=${ORVANE_WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=

rm -rf "$work"
mkdir -p "$work"
failures=0

# Windows names of the Unix paths (Wine's drive Z: is the Unix root).
win() { printf 'Z:%s' "${1//\//\\}"; }
crlf() { sed 's/$/\r/'; }

# The project: under Jürgen/Проекты, its .cbproj (CRLF) lists names in other letter case and
# with either separator, an absolute drive-letter name, and a file on a share that is absent.
proj=$work/Jürgen/Проекты/Demo
mkdir -p "$proj/Src" "$work/Other"
crlf >"$proj/Demo.cbproj" <<XML
<Project>
  <CppCompile Include="SRC\\main.CPP"/>
  <CppCompile Include="src/Utils.cpp"/>
  <CppCompile Include="$(win "$work/Other/Abs.cpp")"/>
  <CppCompile Include="\\\\buildserver\\share\\Demo\\Remote.cpp"/>
  <FormResources Include="src\\form1.DFM"/>
</Project>
XML
crlf >"$proj/Src/Main.cpp" <<'CPP'
// The main unit has a mistaek
int main() { return 0; }
CPP
crlf >"$proj/Src/Utils.cpp" <<'CPP'
// Helpers without errors
int twice(int x) { return 2 * x; }
CPP
crlf >"$work/Other/Abs.cpp" <<'CPP'
// An absolute name with a speling error
CPP
# A form in cp1251: two captions with the access key Alt+Ф on one window.
crlf <<'DFM' | iconv -f UTF-8 -t CP1251 >"$proj/Src/Form1.dfm"
object Form1: TForm1
  Caption = 'Пример'
  object btnFile: TButton
    Left = 8
    Top = 8
    Caption = '&Файл'
    TabOrder = 0
  end
  object btnFilter: TButton
    Left = 8
    Top = 40
    Caption = '&Фильтр'
    TabOrder = 1
  end
end
DFM

# A folder with CJK names, and a file whose full path is longer than 260 characters.
tree=$work/数据
mkdir -p "$tree/子目录"
printf '// 表单 and a wrod\n' >"$tree/表单.cpp"
printf '// 子目录 with a mistaek\n' >"$tree/子目录/单元.cpp"
deep=$work/Deep
while ((${#deep} < 300)); do deep=$deep/Verzeichnis-mit-langem-Namen; done
mkdir -p "$deep"
printf '// A comment with a mistaek\r\n' >"$deep/Tief.cpp"

# Runs the program on arguments; its report, with the work folder's Windows name written WORK,
# must equal want, and its exit status 1 (findings shown).
check() { # name, want, arguments...
  local name=$1 want=$2
  shift 2
  local got status=0
  got=$("$wine" "$cli" --quiet --config "$(win "$work/none.cfg")" --dict-dir "$(win "$dict")" "$@") ||
    status=$?
  got=${got//"$(win "$work")"/WORK}
  if [[ $got == "$want" && $status == 1 ]]; then
    echo "ok: $name"
  else
    echo "FAIL: $name (exit status $status)"
    diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") || true
    failures=$((failures + 1))
  fi
}

check "project under non-ASCII folders, names in other case, drive letter and share" "$(cat <<'TXT'
Demo.cbproj: warning: File listed in project not found: \\buildserver\share\Demo\Remote.cpp [project]
SRC\main.CPP:1: warning: Unknown word "mistaek" [comment]
WORK\Other\Abs.cpp:1: warning: Unknown word "speling" [comment]
src\form1.DFM:9: warning: Duplicate access key Alt+Ф: btnFile, btnFilter [Form1: TForm1]
src\form1.DFM:2: info: Text in Russian not checked: no dictionary (for example hunspell-ru) [spelling]
TXT
)" --check all "$(win "$proj/Demo.cbproj")"

check "CJK names in a folder" "$(cat <<'TXT'
子目录\单元.cpp:1: warning: Unknown word "mistaek" [comment]
表单.cpp:1: warning: Unknown word "wrod" [comment]
TXT
)" --check spelling "$(win "$tree")"

check "a file beyond 260 characters" "$(cat <<'TXT'
Tief.cpp:1: warning: Unknown word "mistaek" [comment]
TXT
)" --check spelling "$(win "$deep/Tief.cpp")"

exit $((failures > 0))
