# Prints a workbook as JSON: sheet names, core and extended properties, and
# every cell of every sheet with its openpyxl data type ("n" number, "s" text).
import json
import re
import sys
import zipfile

import openpyxl

path = sys.argv[1]
wb = openpyxl.load_workbook(path)
with zipfile.ZipFile(path) as z:
    app = z.read("docProps/app.xml").decode("utf-8")
manager = re.search(r"<Manager>(.*?)</Manager>", app)
out = {
    "sheets": wb.sheetnames,
    "title": wb.properties.title,
    "creator": wb.properties.creator,
    "manager": manager.group(1) if manager else None,
    "cells": {},
}
for ws in wb.worksheets:
    rows = []
    for row in ws.iter_rows():
        rows.append([{"t": c.data_type, "v": c.value} for c in row])
    out["cells"][ws.title] = rows
print(json.dumps(out))
