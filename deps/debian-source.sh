# shellcheck shell=bash
# Sourced by the Windows build scripts: debian_source <work folder> <package=version>... unpacks
# each Debian source package into <work folder>/src-<package>.
# Source packages come through apt, from the archive the system already uses: its deb lines
# become deb-src lines in a private list, so the system's apt configuration is left as it is.
debian_source() {
  local work=$1
  shift
  local apt_dir=$work/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  {
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [[ -f $f ]] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [[ -f $f ]] || continue
      # deb822 stanzas: each "Types: deb" stanza gives one deb-src line per suite.
      awk 'function flush() {
             if (types ~ /(^| )deb( |$)/ && uris != "")
               for (i = 1; i <= split(suites, s, " "); i++)
                 printf "deb-src%s %s %s %s\n", (key != "" ? " [signed-by=" key "]" : ""), uris, s[i], comps
             types = uris = suites = comps = key = ""
           }
           /^[[:space:]]*$/ { flush(); next }
           /^#/ { next }
           { v = $0; sub(/^[^:]*:[[:space:]]*/, "", v) }
           /^Types:/ { types = v } /^URIs:/ { uris = v } /^Suites:/ { suites = v }
           /^Components:/ { comps = v } /^Signed-By:/ { key = v }
           END { flush() }' "$f"
    done
  } | grep -v '^deb-src .*\(nodesource\|packages\.cloud\.google\)' >"$apt_dir/sources.list" || true
  local apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
                  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
                  -o APT::Sandbox::User=root)
  apt-get "${apt_opts[@]}" -qq update >&2
  local s
  for s in "$@"; do
    (cd "$work" && apt-get "${apt_opts[@]}" -qq --download-only source "$s" >&2 &&
      dpkg-source --no-check -x "${s%%=*}_${s#*=}.dsc" "src-${s%%=*}" >/dev/null)
  done
}
