# Sourced by the build and test scripts: how many parallel jobs to use. LAB_JOBS limits them
# (a shared machine may not want every core); unset, every core is used.
jobs=$(nproc)
if [ -n "${LAB_JOBS:-}" ]; then
  [[ $LAB_JOBS =~ ^[1-9][0-9]*$ ]] || { echo "LAB_JOBS must be a whole number of jobs, 1 or more" >&2; exit 2; }
  jobs=$LAB_JOBS
fi
