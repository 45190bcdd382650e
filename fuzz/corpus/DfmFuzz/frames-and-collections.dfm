inherited frmOrders: TfrmOrders
  Caption = 'Or&ders'#13#10'list'
  Font.Style = [fsBold, fsItalic]
  Scale = 1.25
  inline fraFilter: TfraFilter
    Left = 8
    Top = 8
    TabOrder = 1
    inherited edName: TEdit
      TabOrder = 0
    end
  end
  object lvOrders: TListView
    Left = 8
    Top = 64
    Columns = <
      item
        Caption = '&Number'
        Width = 80
      end
      item
        Caption = 'C&ustomer'
      end>
    TabOrder = 0
  end
  object imgLogo: TImage
    Picture.Data = {
      0954506E67496D616765}
  end
  object pnlButtons: TPanel [3]
    Align = alBottom
    TabOrder = 3
    object btnSave: TButton
      Left = 200
      Top = 4
      Caption = '&Save'
      TabOrder = 1
    end
    object btnSearch: TButton
      Left = 100
      Top = 4
      Caption = '&Search'
      TabOrder = 0
    end
  end
  object mnuMain: TMainMenu
    object miFile: TMenuItem
      Caption = '&File'
      object miOpen: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
      end
    end
  end
end
