#!/usr/bin/env python3
"""Validates a JSON file against a JSON Schema (draft 7); prints every error, exits 1 on any."""
import json
import sys

import jsonschema

schema_file, instance_file = sys.argv[1], sys.argv[2]
with open(schema_file, encoding="utf-8") as f:
    schema = json.load(f)
with open(instance_file, encoding="utf-8") as f:
    instance = json.load(f)
validator = jsonschema.Draft7Validator(schema)
errors = sorted(validator.iter_errors(instance), key=lambda e: list(e.absolute_path))
for error in errors:
    print("/".join(str(p) for p in error.absolute_path) + ": " + error.message)
sys.exit(1 if errors else 0)
