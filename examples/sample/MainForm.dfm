object frmMain: TfrmMain
  Left = 0
  Top = 0
  Caption = 'Customer Manager'
  ClientHeight = 440
  ClientWidth = 584
  Color = clBtnFace
  Menu = mnuMain
  Position = poScreenCenter
  OnCreate = FormCreate
  TextHeight = 15
  object pnlSearch: TPanel
    Left = 0
    Top = 0
    Width = 584
    Height = 41
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object lblSearch: TLabel
      Left = 8
      Top = 12
      Width = 59
      Height = 15
      Caption = '&Search for:'
      FocusControl = edSearch
    end
    object edSearch: TEdit
      Left = 80
      Top = 8
      Width = 200
      Height = 23
      Hint = 'Type a part of the name'#13#10'and press Enter'
      ParentShowHint = False
      ShowHint = True
      TabOrder = 1
      TextHint = 'Name, city or custmer number'
    end
    object btnSearch: TButton
      Left = 288
      Top = 7
      Width = 75
      Height = 25
      Caption = '&Find'
      Default = True
      TabOrder = 0
      OnClick = btnSearchClick
    end
    object chbExact: TCheckBox
      Left = 376
      Top = 10
      Width = 97
      Height = 17
      Caption = 'Exact match'
      TabOrder = 2
    end
  end
  object lvCustomers: TListView
    Left = 0
    Top = 41
    Width = 584
    Height = 283
    Align = alClient
    Columns = <
      item
        Caption = 'Name'
        Width = 180
      end
      item
        Caption = 'Adress'
        Width = 240
      end
      item
        Caption = 'ZIP'
        Width = 80
      end>
    ReadOnly = True
    RowSelect = True
    TabOrder = 1
    ViewStyle = vsReport
  end
  inline fraAddress: TfraAddress
    Left = 0
    Top = 324
    Width = 584
    Height = 97
    Align = alBottom
    TabOrder = 1
    inherited edStreet: TEdit
      Width = 400
    end
    inherited edCity: TEdit
      Width = 240
    end
  end
  object sbMain: TStatusBar
    Left = 0
    Top = 421
    Width = 584
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 200
      end
      item
        Width = 200
      end>
  end
  object mnuMain: TMainMenu
    Left = 496
    Top = 56
    object miFile: TMenuItem
      Caption = '&File'
      object miOptions: TMenuItem
        Caption = '&Prefrences...'
        OnClick = miOptionsClick
      end
      object miExit: TMenuItem
        Caption = 'E&xit'
        OnClick = miExitClick
      end
    end
    object miHelp: TMenuItem
      Caption = '&Help'
      object miAbout: TMenuItem
        Caption = '&About...'
        OnClick = miAboutClick
      end
    end
  end
end
